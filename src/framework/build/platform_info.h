#pragma once

namespace Modules::Arbel {

enum class AndroidTarget { None = 0, GooglePlay = 1, Amazon = 2, Samsung = 3, Huawei = 4 };

/// Which store the build is made for.
struct PlatformInfo {
    static constexpr AndroidTarget GetAndroidTarget() { return AndroidTarget::GooglePlay; }
};

}  // namespace Modules::Arbel
