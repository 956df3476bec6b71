// The ratio comes from the wave manager through a hook; the product is taken in single
// precision as the level table stores the ratio.
#include "model/MonsterRoleAttributes.h"

#include <algorithm>
#include <cmath>

#include "model/ModelHooks.h"
#include "model/detail/ModelText.h"

namespace {

int32_t Scale(int32_t value, float ratio) {
    const float product = static_cast<float>(value) * ratio;
    if (!std::isfinite(product)) return 0;
    // Through int64 so that a huge ratio saturates instead of overflowing the cast.
    return ModelText::Saturate(static_cast<int64_t>(std::trunc(std::clamp(product, -3.0e9f, 3.0e9f))));
}

}  // namespace

MonsterRoleAttributes::MonsterRoleAttributes(std::string_view roleId) : RoleAttributes(roleId) {
    InitAttribute();
    const auto& ration = ModelHooks::MonsterBloodRation();
    const float ratio = ration.IsInstalled() ? ration() : (engine::ReportUninstalled(ration.Name()), 1.0f);
    Hp = Scale(Hp, ratio);
    MaxHp = Scale(MaxHp, ratio);
}

std::shared_ptr<RoleAttributes> MonsterRoleAttributes::Clone(DeepCloneContext& context) const {
    return context.Remember(this, std::shared_ptr<RoleAttributes>(new MonsterRoleAttributes(*this)));
}
