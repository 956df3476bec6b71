// The login settings over the plain preference store.
#include "framework/save/LocalSave.h"

#include "framework/save/PlayerData.h"

bool LocalSave::IsFirstLogin() {
    // With no entry stored the default 1 counts as a first login, until SetIsFirstLogin(false)
    // writes 0.
    return PlayerData::GetInt(kIsFirstLogin, 1) == 1;
}

void LocalSave::SetIsFirstLogin(bool firstLogin) {
    PlayerData::SetInt(kIsFirstLogin, firstLogin ? 1 : 0);
}

LanguageType LocalSave::CurrentLanguage() {
    // With no entry stored this gives the language whose number is 0.
    return static_cast<LanguageType>(PlayerData::GetInt(kCurrentLanguage, 0));
}

void LocalSave::SetCurrentLanguage(LanguageType language) {
    PlayerData::SetInt(kCurrentLanguage, static_cast<int>(language));
}
