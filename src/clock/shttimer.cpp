/*
 * Keeps the shot clock's name, which stays fixed after construction.
 */
#include "clock/shttimer.h"

ShtTimer::ShtTimer(const QString& pName, QObject* pParent) : QObject(pParent), m_Name(pName) {}

ShtTimer::~ShtTimer() = default;
