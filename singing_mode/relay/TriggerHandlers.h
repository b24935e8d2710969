// The three small contracts through which the singing mode's world objects hear trigger contacts:
// a TriggerValidator on the object filters contacts by layer and passes the rest to every
// component of its object that implements one of these.
#pragma once

namespace engine {
class Collider;
}

namespace singing {

class ITriggerEnterHandler {
public:
    virtual ~ITriggerEnterHandler() = default;
    virtual void HandleTriggerEnter(engine::Collider& other) = 0;
};

class ITriggerStayHandler {
public:
    virtual ~ITriggerStayHandler() = default;
    virtual void HandleTriggerStay(engine::Collider& other) = 0;
};

class ITriggerExitHandler {
public:
    virtual ~ITriggerExitHandler() = default;
    virtual void HandleTriggerExit(engine::Collider& other) = 0;
};

}  // namespace singing
