#pragma once
// The shape of an object: its class name (alias), its sealed member names in order, and whether
// it takes dynamic members. Shared, immutable; objects of one class point at one instance.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class ClassTraits {
public:
    ClassTraits(std::string className, std::vector<std::string> sealedNames, bool dynamic);

    // The traits of a plain anonymous object: no class name, no sealed members, dynamic.
    static const std::shared_ptr<const ClassTraits>& anonymous();

    const std::string& className() const { return className_; }
    bool isAnonymous() const { return className_.empty(); }
    const std::vector<std::string>& sealedNames() const { return sealedNames_; }
    bool isDynamic() const { return dynamic_; }
    // The slot of a sealed member, or -1.
    int indexOf(std::string_view name) const;
    bool sameShape(const ClassTraits& other) const;

private:
    std::string className_;
    std::vector<std::string> sealedNames_;
    bool dynamic_;
};

}  // namespace rt
