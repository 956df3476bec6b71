// The one-operation interface of the plain objects that a BaseFactory recycles:
// the holder calls Dispose before handing the object back.
#pragma once

class IDispose {
public:
    virtual ~IDispose() = default;
    virtual void Dispose() = 0;
};
