/*
 * Picks a reader thread by the stored console model and passes its clock signals on to the two
 * clock managers. The reader emits on its own thread; the queued connections bring each call to
 * the thread this object lives in, where the slots forward it. The constructor connects first and
 * starts the reader last, and the destructor waits for the reader to end before the rest of the
 * object goes.
 */
#include "scorelink/rask/raskcommunicatecontroller.h"

#include "clock/cpttimermanager.h"
#include "clock/shttimermanager.h"
#include "core/settings.h"
#include "scorelink/rask/rask2012communicatethread.h"
#include "scorelink/rask/rask2016communicatethread.h"

RaskCommunicateController::RaskCommunicateController(CptTimerManager* pCptTimerManager,
                                                     ShtTimerManager* pShtTimerManager,
                                                     MatchInfo* pMatchInfo,
                                                     PlayerStatsInfoList* pTeam1PlayerStatsList,
                                                     PlayerStatsInfoList* pTeam2PlayerStatsList,
                                                     EventInfoList* pEventInfoList)
    : ScoreLinkController(pCptTimerManager, pShtTimerManager, pMatchInfo, pTeam1PlayerStatsList,
                          pTeam2PlayerStatsList, pEventInfoList) {
    // The reader's signals cross threads: their types must be known by name.
    RegisterTimerMetaTypes();

    QString port;
    QString version;
    Settings::GetRaskCom(port);
    Settings::GetRaskVersion(version);
    // The text must match exactly. With any other value, an empty one included, communicateThread
    // stays null and nothing is connected or started.
    if (version == QLatin1String("2016")) {
        communicateThread = new Rask2016CommunicateThread(port);
    } else if (version == QLatin1String("2012")) {
        communicateThread = new Rask2012CommunicateThread(port);
    } else {
        // An unknown model has no frame format to read: no reader at all.
        return;
    }

    // Automatic connections: queued, since the reader emits on its thread.
    connect(communicateThread, &RaskBaseCommunicateThread::OnConnectionStateChanged, this,
            &RaskCommunicateController::DoConnectionStateChanged);
    // Status and time travel as separate queued calls, delivered in the order they were emitted,
    // so a changed status reaches the manager before the time of the same frame.
    connect(communicateThread, &RaskBaseCommunicateThread::OnCptTimerStatusChanged, this,
            &RaskCommunicateController::DoCptTimerStatusChanged);
    connect(communicateThread, &RaskBaseCommunicateThread::OnCptTimerTimeChanged, this,
            &RaskCommunicateController::DoCptTimerTimeChanged);
    connect(communicateThread, &RaskBaseCommunicateThread::OnShtTimerStatusChanged, this,
            &RaskCommunicateController::DoShtTimerStatusChanged);
    connect(communicateThread, &RaskBaseCommunicateThread::OnShtTimerTimeChanged, this,
            &RaskCommunicateController::DoShtTimerTimeChanged);
    // Started last, so that the first connection report already finds its slot connected.
    communicateThread->start(QThread::InheritPriority);
}

RaskCommunicateController::~RaskCommunicateController() {
    // The reader's destructor sets the stop flag and blocks until run has returned. Deleting null,
    // when there was no reader, does nothing.
    delete communicateThread;
    communicateThread = nullptr;
}

void RaskCommunicateController::DoCptTimerStatusChanged(CptTimerStatus pCptTimerStatus) {
    // Without a manager the report is dropped.
    if (cptTimerManager) {
        cptTimerManager->DoExternalStatus(pCptTimerStatus);
    }
}

void RaskCommunicateController::DoCptTimerTimeChanged(
    CptTimerStatus pCptTimerStatus, long pTime, CptTimerCountDirection pCptTimerCountDirection) {
    if (cptTimerManager) {
        cptTimerManager->DoExternalTime(pCptTimerStatus, pTime, pCptTimerCountDirection);
    }
}

void RaskCommunicateController::DoShtTimerStatusChanged(QString pTimerName,
                                                        ShtTimerStatus pShtTimerStatus) {
    if (shtTimerManager) {
        shtTimerManager->DoExternalStatus(pTimerName, pShtTimerStatus);
    }
}

void RaskCommunicateController::DoShtTimerTimeChanged(
    QString pTimerName, ShtTimerStatus pShtTimerStatus, int pTime,
    ShtTimerCountDirection pShtTimerCountDirection) {
    if (shtTimerManager) {
        // The shot time arrives in tenths of a second, 24 s as 240, and is only widened to long
        // here.
        shtTimerManager->DoExternalTime(pTimerName, pShtTimerStatus, long(pTime),
                                        pShtTimerCountDirection);
    }
}
