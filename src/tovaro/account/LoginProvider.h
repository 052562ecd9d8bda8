#pragma once
// The names of the platform's login providers.
namespace tovaro {

class LoginProvider {
public:
    static constexpr const char* MIXI = "mixi";
    static constexpr const char* TWITTER = "twitter";
    static constexpr const char* FACEBOOK = "facebook";
    static constexpr const char* EMAIL = "email";

    // Construction fails: the class has constants only.
    LoginProvider();
};

}  // namespace tovaro
