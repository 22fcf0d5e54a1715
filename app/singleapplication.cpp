/*
 * Decides in the constructor whether this process becomes the primary, becomes a secondary or ends
 * at once. The shared block holds the answer: a creator resets it, a latecomer attaches, and both
 * then run the same loop under the lock until the checksum is right. The other methods read the
 * outcome from the private object, where an existing server means primary, and pass messages on to
 * it. Both early exits delete that object themselves, as std::exit() does not unwind the stack.
 */
#include "singleapplication.h"

#include "privatesharedmemory.h"
#include "singleapplicationprivate.h"

#include <QElapsedTimer>

#include <cstdlib>

namespace {
// A block that stays damaged this long is given up on and reset.
constexpr qint64 damagedBlockPatience = 5000;
} // namespace

SingleApplication::SingleApplication(
    int &argc, char **argv, bool allowSecondary, Options options, int timeout, const QString &userData)
    : QApplication(argc, argv)
    , d(new SingleApplicationPrivate(this))
{
    // Options and user data go in first because computeBlockName() hashes both.
    d->m_options = int(options);
    if (!userData.isEmpty())
        d->addUserData(userData);
    d->computeBlockName();

    // Processes started together spread out before they race for the block.
    SingleApplicationPrivate::sleepRandomly();

    // In a folder only this user can enter, so no other account can take the
    // block's name first or stand in for the primary.
    d->m_folder = SingleApplicationPrivate::privateFolder();
    // Without a private folder the path is empty, and create() then fails with KeyError, which
    // ends the start.
    d->m_memory = new PrivateSharedMemory(d->blockPath());
    if (d->m_memory->create(sizeof(InstanceBlock))) {
        if (!d->m_memory->lock()) {
            qCritical("SingleApplication: Unable to lock memory block after create.");
            abortSafely();
        }
        d->resetBlock();
    } else if (d->m_memory->error() != QSharedMemory::AlreadyExists) {
        qCritical("SingleApplication: Unable to create block.");
        abortSafely();
    } else {
        if (!d->m_memory->attach(sizeof(InstanceBlock))) {
            qCritical("SingleApplication: Unable to attach to shared memory block.");
            abortSafely();
        }
        if (!d->m_memory->lock()) {
            qCritical("SingleApplication: Unable to lock memory block after attach.");
            abortSafely();
        }
    }

    // The block is locked from here on, except while waiting.
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        InstanceBlock *block = d->block();
        if (block->checksum == d->blockChecksum()) {
            // Tested before the secondary cases, so a crashed primary is replaced even where
            // secondaries are allowed.
            if (block->primaryRunning && d->primaryProcessGone()) {
                // The primary crashed and left its mark: this start replaces it.
                d->startAsPrimary();
            } else if (block->primaryRunning && !allowSecondary) {
                // The lock is released first, since reaching the primary may take the whole
                // timeout and other starts would wait behind it. The process ends with success
                // whether or not the primary answered.
                d->m_memory->unlock();
                d->connectToPrimaryInstance(timeout, SingleApplicationPrivate::StartupConnection);
                delete d;
                d = nullptr;
                std::exit(EXIT_SUCCESS);
            } else if (block->primaryRunning) {
                // This comes before the announcement, which carries the instance number assigned
                // here.
                d->startAsSecondary();
                if (options & NotifySecondary)
                    d->connectToPrimaryInstance(timeout, SingleApplicationPrivate::SecondaryConnection);
            } else {
                d->startAsPrimary();
            }
            d->m_memory->unlock();
            return;
        }

        // Resetting only makes the block valid; the roles are settled in a later round, by whoever
        // gets the lock first.
        if (timer.elapsed() > damagedBlockPatience)
            d->resetBlock();
        d->m_memory->unlock();
        SingleApplicationPrivate::sleepRandomly();
        if (!d->m_memory->lock()) {
            qCritical("SingleApplication: Unable to lock memory after random wait.");
            abortSafely();
        }
    }
}

SingleApplication::~SingleApplication()
{
    delete d;
}

void SingleApplication::abortSafely()
{
    // Printed first, because the error lives in the memory object that goes with d.
    qCritical().noquote() << "SingleApplication:" << int(d->m_memory->error()) << d->m_memory->errorString();
    delete d;
    d = nullptr;
    std::exit(EXIT_FAILURE);
}

bool SingleApplication::isPrimaryInstance() const
{
    return d->m_server != nullptr;
}

bool SingleApplication::isSecondaryInstance() const
{
    return d->m_server == nullptr;
}

quint32 SingleApplication::instanceNumber() const
{
    return d->m_instanceNumber;
}

qint64 SingleApplication::primaryProcessId() const
{
    d->m_memory->lock();
    const qint64 pid = d->block()->primaryPid;
    d->m_memory->unlock();
    return pid;
}

QString SingleApplication::primaryUserName() const
{
    d->m_memory->lock();
    const InstanceBlock *block = d->block();
    // The length is capped at the field's size in case no terminator is found.
    const QString name = QString::fromUtf8(block->primaryUser, qstrnlen(block->primaryUser, sizeof block->primaryUser));
    d->m_memory->unlock();
    return name;
}

QString SingleApplication::currentUserName() const
{
    return SingleApplicationPrivate::userName();
}

QStringList SingleApplication::userData() const
{
    return d->m_userData;
}

bool SingleApplication::sendMessageToPrimary(const QByteArray &message, int timeout)
{
    if (isPrimaryInstance())
        return false;
    // Connecting and sending each get the full timeout, so the default of 100 ms can add up to
    // about 200 ms. An open connection is reused.
    if (!d->connectToPrimaryInstance(timeout, SingleApplicationPrivate::MessageConnection))
        return false;
    return d->writeConfirmedFrame(timeout, message);
}
