#pragma once

#include <memory>

namespace gravlin {

/// The place where a mesh or texture keeps its copy on the graphics device. Only the renderer fills it, so without
/// one it stays empty. Copying the owner does not share it.
class DeviceCopy {
public:
    struct Data {
        virtual ~Data() = default;
    };

    DeviceCopy() = default;
    DeviceCopy(const DeviceCopy&) {}
    DeviceCopy& operator=(const DeviceCopy&) {
        stale = true;
        return *this;
    }

    mutable std::unique_ptr<Data> data;
    mutable bool stale = true;
};

}  // namespace gravlin
