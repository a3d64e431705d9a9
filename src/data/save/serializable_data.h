#pragma once

#include <memory>
#include <string>

namespace MorvaleTools::SaveSystem {

class Schema;

/// The base of a saved root.
class SerializableData {
public:
    virtual ~SerializableData() = default;

    std::string _WARNING =
        "PLEASE DO NOT MANUALLY MODIFY THIS FILE. YOU WILL LIKELY CORRUPT YOUR SAVE DATA AND LOSE EVERYTHING !";
    std::string Sha256;                 ///< as of the last serialisation of this very object
    std::string deviceUniqueIdentifier; ///< of the device that wrote the file

    /// Turns it into a new profile.
    virtual void ReinitData() = 0;

    /// The table of fields of the most derived class.
    virtual const Schema& Fields() const = 0;
    /// A copy for the save thread.
    virtual std::unique_ptr<SerializableData> Clone() const = 0;
};

} // namespace MorvaleTools::SaveSystem
