#pragma once

#include <QString>

#include <string>

namespace zt::test {

// Gives the test process a private HOME and XDG folders in a fresh temporary
// folder, so settings, caches and sockets never touch a real user's files and
// tests can run in parallel. Must be constructed before the application object.
// The folder is removed when the object is destroyed.
class IsolatedEnvironment
{
public:
    IsolatedEnvironment();
    ~IsolatedEnvironment();
    IsolatedEnvironment(const IsolatedEnvironment &) = delete;
    IsolatedEnvironment &operator=(const IsolatedEnvironment &) = delete;

    const std::string &root() const { return m_root; }

private:
    std::string m_root;
};

// The folder of the shared sample images ("jpeg/sample.jpg" and so on).
QString testDataPath(const QString &relative);

} // namespace zt::test
