/*
 * Guards the stored fill amount: NaN leaves the old value, and infinities clamp to 0 or 1.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void image::set_fill_amount(float amount) {
    if (std::isnan(amount)) {
        logf("image '", object().name(), "': fill amount NaN refused");
        return;
    }
    fill_amount_ = std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace engine::ui
