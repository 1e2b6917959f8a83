#pragma once

#include "deviceplayer.h"
#include "recorder.h"

#include "serial/memorydevice.h"
#include "transferrunner.h"

// A transfer on the in-memory port "mem", as the core suites start from:
// the runner, a recorder of everything it reports and a player for the
// device, which steps the ticks.
struct CMemoryTransfer {
    CMemoryBackend backend;
    std::shared_ptr<CMemoryPort> port = backend.Add(QStringLiteral("mem"));
    CTransferRunner runner {&backend};
    CRecorder report {runner};
    CDevicePlayer device {runner, port};

    CMemoryTransfer() { runner.Transfer().m_strDevice = QStringLiteral("mem"); }
};
