#pragma once
// The native fields that placeholders have made, so that all of them can be hidden while
// something drawn lies over them.
#include <memory>
#include <vector>

namespace rt::native {
class NativeTextField;
}

namespace velvane {

class AbstractXStageText;

class XStageTextManager {
public:
    // Construction fails: the class has static members only.
    XStageTextManager();

    // Native visibility of every listed field, in list order; the owners' remembered flags stay.
    // Between the two, fields made by placeholders start hidden.
    static void hideAll();
    static void showAll();
    static bool allHidden();

    // The listed fields, in creation order.
    static const std::vector<std::shared_ptr<rt::native::NativeTextField>>& fields();
    // Tests: an empty list.
    static void resetForTest();

private:
    friend class AbstractXStageText;
    static void add(const std::shared_ptr<rt::native::NativeTextField>& field);
    static void remove(const rt::native::NativeTextField* field);
};

}  // namespace velvane
