/*
 * Turns each request into a symbol and passes it to showDialog, which either puts the dialog on
 * the stage or stores the symbol while another one shows. The dialog's close signal leads to
 * onDialogClosed, which takes the newest stored symbol and shows it the same way. Both paths share
 * one State and finish by bringing the Director's back-key hold in line with it.
 */
#include "velvane/display/dialog/DialogUtil.h"

#include "runtime/base/Error.h"
#include "runtime/display/Stage.h"
#include "velvane/Director.h"
#include "velvane/Velvane.h"
#include "velvane/display/dialog/AlertDialogSymbol.h"
#include "velvane/display/dialog/ConfirmDialogSymbol.h"
#include "velvane/display/dialog/NavigationDialogSymbol.h"
#include "velvane/display/dialog/PseudoNativeDialogSymbol.h"

namespace velvane {

namespace {

// The state shared by all static methods. The symbols vector is used as a stack: added to and
// taken from at its end. While showing is true, current holds the dialog on the stage.
struct State {
    bool showing = false;
    std::vector<DialogSymbolPtr> symbols;
    AbstractDialogPtr current;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

DialogUtil::DialogUtil() { throw rt::IllegalOperationError("インスタンスを作成することはできません"); }

void DialogUtil::pseudoNative(const std::string& title, const std::string& message,
                              const std::vector<std::string>& labels, std::function<void(int)> callback) {
    showDialog(std::make_shared<PseudoNativeDialogSymbol>(title, message, labels, std::move(callback)));
}

void DialogUtil::alert(const std::string& title, const std::string& message, std::function<void()> callback,
                       bool modal, int offsetX, int offsetY) {
    // The null texture means an alert without a picture; alertWithImage uses the same symbol type.
    showDialog(
        std::make_shared<AlertDialogSymbol>(title, message, nullptr, std::move(callback), modal, offsetX, offsetY));
}

void DialogUtil::alertWithImage(const std::string& title, const std::string& message, rt::TexturePtr texture,
                                std::function<void()> callback, bool modal, int offsetX, int offsetY) {
    showDialog(std::make_shared<AlertDialogSymbol>(title, message, std::move(texture), std::move(callback), modal,
                                                   offsetX, offsetY));
}

void DialogUtil::confirm(const std::string& title, const std::string& message, std::function<void()> onOk,
                         std::function<void()> onCancel, bool modal, int offsetX, int offsetY) {
    showDialog(std::make_shared<ConfirmDialogSymbol>(title, message, std::move(onOk), std::move(onCancel), modal,
                                                     offsetX, offsetY));
}

void DialogUtil::navigate(const std::string& title, const std::string& message, const std::string& url,
                          rt::TexturePtr texture, std::function<void()> onNavigate, std::function<void()> onClose,
                          bool modal, int offsetX, int offsetY) {
    showDialog(std::make_shared<NavigationDialogSymbol>(title, message, url, std::move(texture), std::move(onNavigate),
                                                        std::move(onClose), modal, offsetX, offsetY));
}

void DialogUtil::error(const std::string& message, const std::exception& error) {
    alert("エラー", message + " " + errorText(error));
}

std::string DialogUtil::errorText(const std::exception& error) {
    // Only an rt::Error carries a name of its own; other exceptions get the fixed name "Error"
    // before their what() text.
    if (const auto* e = dynamic_cast<const rt::Error*>(&error)) return std::string(e->name()) + ": " + e->message();
    return std::string("Error: ") + error.what();
}

void DialogUtil::showDialog(const DialogSymbolPtr& symbol) {
    State& s = state();
    // Only the symbol is stored, so a waiting dialog is not built until its turn comes.
    if (s.showing) {
        s.symbols.push_back(symbol);
        updateBackKey();
        return;
    }
    rt::Stage* stage = Velvane::nativeStage();
    // Checked before anything is created or stored, so a throw here leaves the state as it was.
    if (!stage) throw rt::IllegalOperationError("DialogUtil: the framework has no stage to show a dialog on");
    AbstractDialogPtr dialog = symbol->create();
    // The offsets count from the stage centre: a stage 320 wide with an offsetX of 10 gives x 170.
    dialog->setPosition(Velvane::stageWidth() / 2.0 + symbol->offsetX, Velvane::stageHeight() / 2.0 + symbol->offsetY);
    dialog->sigCompleteClose().addOnce([](Window&) { onDialogClosed(); });
    // The state is set before the dialog joins the stage, so a request made while it is being
    // added waits instead of showing on top.
    s.current = dialog;
    s.showing = true;
    updateBackKey();
    stage->addChild(dialog);
}

void DialogUtil::onDialogClosed() {
    State& s = state();
    // Must be cleared before showDialog is called below, which would otherwise put the next symbol
    // straight back on the list.
    s.showing = false;
    s.current.reset();
    if (!s.symbols.empty()) {
        // Newest first: if A shows while B and then C arrive, C follows A and B comes last. The
        // pointer is copied out because pop_back destroys the list's own.
        DialogSymbolPtr next = s.symbols.back();
        s.symbols.pop_back();
        showDialog(next);
    }
    // Needed when nothing was waiting, since showDialog has not run then and the key would stay
    // held.
    updateBackKey();
}

void DialogUtil::updateBackKey() {
    const State& s = state();
    // Without an existing Director there is no key to hold, and none is created for it.
    if (Director* director = Director::existing())
        director->holdBackKey(BACK_KEY_HOLDER, s.showing || !s.symbols.empty());
}

bool DialogUtil::isShowingDialog() {
    rt::Stage* stage = Velvane::nativeStage();
    if (!stage) return false;
    // Looks at the stage itself and not at the showing flag, so dialogs put there by other code
    // count too. Dialogs nested deeper are not found.
    for (const auto& child : stage->children())
        if (std::dynamic_pointer_cast<AbstractDialog>(child)) return true;
    return false;
}

bool DialogUtil::showing() { return state().showing; }
const std::vector<DialogSymbolPtr>& DialogUtil::symbols() { return state().symbols; }
AbstractDialogPtr DialogUtil::currentDialog() { return state().current; }

void DialogUtil::resetForTest() {
    State& s = state();
    // The dialog is taken off first, while current still points to it; the fresh State then drops
    // it with all waiting symbols.
    if (s.current) s.current->removeFromParent(true);
    s = State{};
    if (Director* director = Director::existing()) director->holdBackKey(BACK_KEY_HOLDER, false);
}

}  // namespace velvane
