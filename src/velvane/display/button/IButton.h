#pragma once
// What layout needs of any button: its layout size (which need not be the drawn size) and its
// position.

namespace velvane {

class IButton {
public:
    virtual ~IButton() = default;

    virtual double buttonWidth() const = 0;
    virtual double buttonHeight() const = 0;
    virtual double x() const = 0;
    virtual void setX(double value) = 0;
    virtual double y() const = 0;
    virtual void setY(double value) = 0;
};

}  // namespace velvane
