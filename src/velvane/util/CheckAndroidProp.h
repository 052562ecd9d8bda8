#pragma once
// The Android system properties of "/system/build.prop", read and parsed once per object: each
// line is taken by the first key prefix it begins with, and the key's field gets the text
// between the line's first and second "=". A line without "=" leaves the field absent.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velvane {

class CheckAndroidProp {
public:
    static constexpr const char* PROPERTY_FILE = "/system/build.prop";

    // Reads and parses the file; a file that cannot be read or is empty gives isSuccess false.
    explicit CheckAndroidProp(const std::string& path = PROPERTY_FILE);

    // Lines split at LF after every CR LF and then every CR became LF; a text that ends with a
    // line break gives a last, empty element.
    static std::vector<std::string> convertStringToArray(std::string_view text);

    bool isSuccess() const { return isSuccess_; }
    using Field = std::optional<std::string>;
    const Field& build_id() const { return fields_[0]; }
    const Field& build_display_id() const { return fields_[1]; }
    const Field& build_version_incremental() const { return fields_[2]; }
    const Field& build_version_sdk() const { return fields_[3]; }
    const Field& build_version_codename() const { return fields_[4]; }
    const Field& build_version_release() const { return fields_[5]; }
    const Field& build_date() const { return fields_[6]; }
    const Field& build_date_utc() const { return fields_[7]; }
    const Field& build_type() const { return fields_[8]; }
    const Field& build_user() const { return fields_[9]; }
    const Field& build_host() const { return fields_[10]; }
    const Field& build_tags() const { return fields_[11]; }
    const Field& build_description() const { return fields_[12]; }
    const Field& build_fingerprint() const { return fields_[13]; }
    const Field& product_model() const { return fields_[14]; }
    const Field& product_brand() const { return fields_[15]; }
    const Field& product_name() const { return fields_[16]; }
    const Field& product_device() const { return fields_[17]; }
    const Field& product_board() const { return fields_[18]; }
    const Field& product_cpu_abi() const { return fields_[19]; }
    const Field& product_cpu_abi2() const { return fields_[20]; }
    const Field& product_manufacturer() const { return fields_[21]; }
    const Field& product_locale_language() const { return fields_[22]; }
    const Field& product_locale_region() const { return fields_[23]; }

private:
    void parse(std::string_view text);

    bool isSuccess_ = false;
    std::array<Field, 24> fields_;
};

}  // namespace velvane
