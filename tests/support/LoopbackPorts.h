#pragma once

namespace tabrino::test {

// A TCP port on 127.0.0.1 that nobody listens on right now. Another program may take it before
// the caller's server binds it, so a caller checks that its own server answers there.
int FreeLoopbackPort();

// Whether something accepts connections on 127.0.0.1:`port`.
bool AcceptsOnLoopback(int port);

}  // namespace tabrino::test
