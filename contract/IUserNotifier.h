#pragma once

class QString;

// The host's way of telling the user something.
class IUserNotifier {
public:
    virtual ~IUserNotifier() = default;
    virtual void Notify(const QString& text, bool warning) = 0;
};
