#pragma once
// COM on the calling thread (internal): a single-threaded apartment, the
// user-interface thread's, kept for as long as anything made by the Excel
// host lives. Excel refuses calls while the user edits a cell or a dialog is
// open; a message filter retries such calls for a while before they fail.

#include <objbase.h>

#include <memory>

#include "com_dispatch.h"

namespace sa::com {

class Apartment {
public:
    // Initialises COM for this thread and registers the retrying message
    // filter; a thread already initialised otherwise is used as it is.
    Apartment();
    Apartment(const Apartment&) = delete;
    Apartment& operator=(const Apartment&) = delete;
    // Puts the earlier message filter back and uninitialises what it
    // initialised.
    ~Apartment();

private:
    bool initialised_ = false;
    bool filterRegistered_ = false;
    Ref<IMessageFilter> previous_;
};

// Shared by the host and every object it hands out.
using ApartmentRef = std::shared_ptr<Apartment>;

} // namespace sa::com
