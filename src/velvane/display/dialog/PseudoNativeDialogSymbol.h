#pragma once
// A waiting request of a pseudo-native dialog: always modal, never offset.
#include <functional>
#include <string>
#include <vector>

#include "velvane/display/dialog/DialogSymbol.h"

namespace velvane {

class PseudoNativeDialogSymbol : public DialogSymbol {
public:
    PseudoNativeDialogSymbol(std::string title, std::string message, std::vector<std::string> buttonLabels,
                             std::function<void(int)> callback);
    AbstractDialogPtr create() override;

    std::vector<std::string> buttonLabels;
    std::function<void(int)> callback;
};

}  // namespace velvane
