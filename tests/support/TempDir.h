#pragma once

#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// A temporary folder removed when the fixture ends; path() has no trailing slash.
class TempDir
{
public:
    TempDir() { m_dir.setAutoRemove(true); }
    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

} // namespace testsupport
