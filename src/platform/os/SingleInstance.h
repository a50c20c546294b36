#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace os {

// One running instance per title and user: the stand-in for looking up an open window by its title.
//
// tryAcquire() takes a lock file named after the title in the user's runtime folder
// (QStandardPaths::RuntimeLocation, e.g. /run/user/<uid>) or in the folder given to the constructor.
// It returns false while another SingleInstance of the same title holds it, in this or another process
// of the same user. The lock is released by release(), by destroying the object, or by the end of the
// process however it ends: a lock left behind by a killed process is recognised as stale (its process
// is gone) and taken over.
//
// States: not held -> tryAcquire() true -> held -> release()/destruction -> not held.
// Errors: an unusable lock folder makes tryAcquire() return false (the caller reports it as "already
// open", which is the safe side); nothing is thrown.
//
// Notes:
// - The title is matched exactly (case and all); different titles never block each other.
// - The environment variable TOLM_INSTANCIA, when set, is a key added to the title: instances
//   started with another key (or none) never block each other. The test programs set one of
//   their own, so that they never collide with a Sarvel or Quintor a person runs.
// - Holding is per object, not per process: a second object in the same process is refused too.
class SingleInstance
{
public:
    explicit SingleInstance(QString title, QString lockFolder = {});
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    bool tryAcquire();
    bool isHeld() const;
    void release();

    // The lock file's path (for messages and tests).
    QString lockFilePath() const;

private:
    QString m_title;
    QString m_lockFilePath;
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace os
