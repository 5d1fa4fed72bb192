#pragma once

#include <string>
#include <vector>

namespace test {

// Changes environment variables for one test and puts every variable it
// touched back when it goes.
class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

    void Set(const std::string& name, const std::string& value);
    void Unset(const std::string& name);
    // Unsets every spelling of "appdata" and its fall-backs XDG_DATA_HOME and HOME.
    void UnsetAppData();

private:
    void Remember(const std::string& name);

    struct SavedVariable {
        std::string name;
        bool wasSet;
        std::string value;
    };
    std::vector<SavedVariable> m_saved;
};

}  // namespace test
