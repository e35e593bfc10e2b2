#pragma once
// The list keeper: installs the session's two result lists and appends records to them,
// numbering each from the flags record (which it reads, never raises).

#include <cstdint>

class zv_Reslist {
public:
    void InitResList();
    void InitAnList();
    void FreeList();
    void FreeAnList();
    void AddToList(float vol, float ph, float s, float i, float v);
    void AddToAnList(float Km, float cKm, float Vmax, float cVmax, float pH, float i, int64_t nResults);
};
