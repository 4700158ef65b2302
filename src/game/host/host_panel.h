#pragma once
// A small panel whose content the host fills: when enabled it asks the host through a setter, passing its own
// object name, the name of the method to answer with and a test value; the answer "-1" hides the panel.
#include <string>

#include "platform/scene/component.h"

namespace tank {
template <class T>
class TypeBuilder;
}

namespace tank::game {

class HostPanel : public Component {
public:
    void OnEnable() override;

    /// The host's answer: "-1" hides the panel, anything else is the panel's to show.
    void Answer(const std::string& value);

    static void Describe(TypeBuilder<HostPanel>& type);

protected:
    /// Host method that fills this panel, and the method of ours it calls back.
    virtual const char* SetterName() const = 0;
    virtual const char* CallbackName() const = 0;
    /// After the setter call (a button action, a disabled button).
    virtual void AfterSetter() {}
    virtual void ShowValue(const std::string&) {}
    /// Calls the setter with (own object name, callback name, `value`).
    void CallSetter(const std::string& value);

    /// Passed to the host as the test and default value.
    std::string TestValue = "-1";
};

}  // namespace tank::game
