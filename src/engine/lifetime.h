// Ties what is scheduled (timers, tweens, listeners) to the object that scheduled it: when a Lifetime ends,
// everything registered against it stops, so no callback can reach an object that is gone.
#pragma once

#include <memory>

namespace engine {

class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    using Watch = std::weak_ptr<const void>;
    Watch watch() const { return token; }

    // Cancels everything registered so far; the Lifetime can be used again afterwards.
    void renew() { token = std::make_shared<char>(); }

private:
    std::shared_ptr<const void> token = std::make_shared<char>();
};

}  // namespace engine
