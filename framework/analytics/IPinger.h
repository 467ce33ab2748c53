#pragma once
// The reachability ping the network monitor uses: start an echo to an IPv4 address given as text,
// then poll the operation until it is done. Time() is the round trip in whole milliseconds, -1 while
// not done or when the ping failed. LocalPinger is this machine's stand-in; tests use fakes. The
// caller owns each operation it starts.
#include <memory>
#include <string>

namespace KestrelFramework::Fw {

class IPinger {
public:
    class Operation {
    public:
        virtual ~Operation() = default;
        virtual bool IsDone() const = 0;
        virtual int Time() const = 0;
    };

    virtual ~IPinger() = default;
    virtual std::unique_ptr<Operation> StartPing(const std::string& address) = 0;
};

} // namespace KestrelFramework::Fw
