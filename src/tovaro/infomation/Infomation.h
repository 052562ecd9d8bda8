#pragma once
// One notice of the platform server, built from one item of its list: title, body, the
// publication date as the server writes it and as an instant, importance, and optional link and
// picture addresses.
#include <optional>
#include <string>
#include <vector>

#include "runtime/data/Value.h"

namespace tovaro {

class Infomation {
public:
    // Every field unset.
    Infomation() = default;
    explicit Infomation(const rt::Value& item);

    std::string title;
    // Each CR LF pair of the server's text is one LF.
    std::string content;
    std::string url;
    std::string formattedPublicDate;
    // Milliseconds since the epoch; NaN when the date text cannot be read (or is unset).
    double publicDate = invalidDate();
    bool important = false;
    // Link and picture addresses; absent when the item has none.
    std::optional<std::vector<std::string>> relations;
    std::optional<std::vector<std::string>> imageUrls;

    bool hasLink() const { return relations && !relations->empty(); }
    bool hasImage() const { return imageUrls && !imageUrls->empty(); }

    // Whether an item of the server's list can be read as a notice: an object with a title, a
    // body and a date text.
    static bool isNoticeItem(const rt::Value& item);
    // The instant a date text denotes: "YYYY/MM/DD HH:MM[:SS]" (or with "-" and "T"), in local
    // time unless it ends in "Z" or an offset such as "+09:00". NaN for any other text and for a
    // date outside the runtime's range.
    static double parseDate(const std::string& text);
    static double invalidDate();
};

}  // namespace tovaro
