#pragma once

#include "deviceplayer.h"
#include "recorder.h"
#include "testimage.h"

#include "devices/memorydevice.h"
#include "core/transferrunner.h"
#include "core/upgradejob.h"

#include <cstdint>
#include <memory>

// A transfer on the in-memory port "mem", as the core suites start from:
// the runner, a recorder of everything it reports and a player for the
// device, which steps the ticks.
struct CMemoryTransfer {
    CMemoryBackend backend;
    std::shared_ptr<CMemoryPort> port = backend.Add(QStringLiteral("mem"));
    CTransferRunner runner {&backend};
    CRecorder report {runner};
    CDevicePlayer device {runner, port};

    CMemoryTransfer() { SetJob(); }

    // What the transfer sends on "mem": the handshake byte and the image
    // (null: all zero).
    void SetJob(std::uint8_t reg = 0, std::shared_ptr<const std::uint8_t[]> image = nullptr)
    {
        runner.SetJob(JobOn(QStringLiteral("mem"), reg, std::move(image)));
    }
};
