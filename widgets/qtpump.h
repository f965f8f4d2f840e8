#pragma once

#include "platform/pump.h"

namespace quillmend {

// Lets Qt process its pending events: the pump behind every long operation of the windows.
class TQtMessagePump : public IMessagePump {
public:
    void ProcessMessages() override;
};

} // namespace quillmend
