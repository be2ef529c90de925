/*
 * Wraps a lock file in the user folder that is held from a successful Acquire until Release or
 * destruction. Acquire tries once without waiting and keeps the outcome, from which ErrorText
 * later chooses its message.
 */
#include "app/instancelock.h"

#include "core/userpath.h"

#include <QDir>

InstanceLock::InstanceLock() : m_Lock(LockFilePath()) {
    // Only a dead owner makes the lock stale: a match may stay open for hours.
    m_Lock.setStaleLockTime(0);
}

InstanceLock::~InstanceLock() {
    Release();
}

QString InstanceLock::LockFilePath() {
    UserPath userPath;
    return userPath.GetUserDir().filePath(QStringLiteral("quorral.lock"));
}

InstanceLock::Result InstanceLock::Acquire() {
    if (m_Lock.tryLock(0)) {
        m_Result = Acquired;
    } else if (m_Lock.error() == QLockFile::LockFailedError) {
        m_Result = HeldByOther;
    } else {
        m_Result = Failed;
    }
    return m_Result;
}

void InstanceLock::Release() {
    // Release may follow a failed Acquire or an earlier Release, as when the destructor runs after
    // an explicit call; then there is nothing to unlock.
    if (m_Lock.isLocked()) {
        m_Lock.unlock();
    }
}

QString InstanceLock::ErrorText() const {
    switch (m_Result) {
    case Acquired:
        return QString();
    case HeldByOther:
        return tr("QUORRAL is already running for this user. Use the open window, or close it "
                  "first.");
    case Failed:
        break;
    }
    return tr("The user folder %1 cannot be written.")
        .arg(QDir::toNativeSeparators(QFileInfo(LockFilePath()).absolutePath()));
}
