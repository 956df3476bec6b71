#include "screens/MenuActions.h"

#include "framework/UIManager.h"

namespace MenuActions {

void OpenNotice() {
    UIManager& views = UIManager::Instance();
    views.OpenUI(UITYPE::NoticeView);
    views.CloseUI(UITYPE::MainView);
}

void OpenThemeList() {
    UIManager::Instance().OpenUI(UITYPE::ChooseThemeView);
}

}  // namespace MenuActions
