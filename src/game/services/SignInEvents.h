#pragma once

#include <string>

namespace fm {

class Scene;

// The game controller's side of a sign-in (on the scene object "Managers", which implements it): what the
// sign-in object calls once the player is signed in, and the popup through which it tells the player.
class SignInEvents {
public:
    // The one on the scene object "Managers"; null while there is none.
    static SignInEvents* Find(const Scene& scene);

    virtual void TableLoad() = 0;
    // Starts the cloud prefetch.
    virtual void CloudPreLoad() = 0;
    // Hides the sign-in panel.
    virtual void LoginSuccess() = 0;
    virtual void SetPopup(const std::string& text) = 0;

protected:
    ~SignInEvents() = default;
};

} // namespace fm
