#pragma once

#include "contract/PlugInVersion.h"

#include <QtPlugin>

namespace core {

class IPlugInVersion {
public:
    virtual ~IPlugInVersion() = default;
    // Valid while the plug-in lives.
    virtual const PlugInVersion& GetVersion() const = 0;
};

}  // namespace core

Q_DECLARE_INTERFACE(core::IPlugInVersion, "orb.core.IPlugInVersion")
