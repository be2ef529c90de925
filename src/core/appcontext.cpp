/*
 * Keeps one process-wide pointer to the context constructed last, cleared when that same object
 * dies.
 */
#include "core/appcontext.h"

namespace {
AppContext* g_Instance = nullptr;
} // namespace

AppContext::AppContext() {
    g_Instance = this;
}

AppContext::~AppContext() {
    if (g_Instance == this) {
        g_Instance = nullptr;
    }
}

AppContext* AppContext::Instance() {
    return g_Instance;
}
