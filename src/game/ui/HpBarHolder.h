#pragma once

namespace fm {

// A monster that borrows one of the interface's hit-point bars: told when the bar is taken back for
// someone else, and asked how high above its position the bar hangs.
class HpBarHolder {
public:
    virtual void FreeHpBar() = 0;
    virtual float HpBarHeight() const = 0;

protected:
    ~HpBarHolder() = default;
};

} // namespace fm
