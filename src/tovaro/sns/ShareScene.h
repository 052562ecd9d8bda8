#pragma once
// The share screen: a text to post, one row per network (a tick box when the network is linked
// to the player's account, else a button that logs in to it), the share button that posts to
// the ticked networks through the platform server, and the mail button that hands the text to
// the mail program. Which networks are ticked is kept in the "share_setting" file.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/data/Bitmap.h"
#include "runtime/data/Value.h"
#include "runtime/display/DisplayObject.h"
#include "velvane/display/Scene.h"

namespace rt {
class Sprite;
}

namespace velvane {
class XStageText;
}

namespace tovaro {

struct ShareResponse;

class ShareScene : public velvane::Scene {
public:
    static constexpr double ROW_X = 23;
    static constexpr double ROW_STEP = 102;
    static constexpr double ROW_Y = 292;
    static constexpr double PREVIEW_SIZE = 52;
    // The longest text the mail button hands on, in UTF-16 units.
    static constexpr size_t MAIL_TEXT_LIMIT = 1000;
    static constexpr const char* PROVIDERS[] = {"twitter", "mixi", "facebook"};

    // checkState: a share-setting record ({"mixi", "facebook", "twitter"} Booleans); without one
    // the stored record is read, and saved again whenever the scene is deactivated.
    explicit ShareScene(std::string defaultMessage, std::optional<rt::Value> checkState = std::nullopt);

    // The text of the last share in this process that every network took.
    static const std::string& lastShareText();
    static void resetForTest();

    // An image address to post, with its preview; used before attached bitmap data.
    void attachImage(const std::string& imageUrl, rt::DisplayObjectPtr previewImage);
    void attachImageData(const rt::Bitmap& bitmap);

    // The record as it stands in memory.
    const rt::Value& checkState() const { return checkState_; }
    // The stored record, or all false when the file is absent or damaged.
    static rt::Value readCheckState();
    // The row of a network (its tick box or its login button, and its picture).
    std::shared_ptr<rt::Sprite> row(const std::string& provider) const;
    const std::shared_ptr<velvane::XStageText>& textInput() const { return textInput_; }
    const rt::DisplayObjectPtr& preview() const { return preview_; }

    // "mailto:?subject=シェア&body=<text>", both values percent-encoded as UTF-8.
    static std::string mailAddress(const std::string& text);

protected:
    void initDisplay() override;

private:
    void refreshRows();
    void saveCheckState();
    void startLogin(const std::string& provider);
    void share();
    void onShared(const std::string& text, const std::vector<ShareResponse>& responses);
    void sendMail();
    void showPreview(rt::DisplayObjectPtr preview);

    std::string defaultMessage_;
    rt::Value checkState_;
    bool ownsRecord_;
    std::optional<std::string> imageUrl_;
    std::optional<rt::Bitmap> imageData_;
    std::shared_ptr<velvane::XStageText> textInput_;
    std::shared_ptr<rt::Sprite> rows_;
    rt::DisplayObjectPtr preview_;
    bool sharing_ = false;
};

}  // namespace tovaro
