/*
 * Maps a galaxy number to its list inside the record itself, so edits through the pointer change
 * that record and the pointer must not outlive it.
 */
#include "bodies/sate_data.h"

std::vector<SateData>* AllSateData::ListOf(int galaxyIndex) {
    switch (galaxyIndex) {
        case 1: return &sateDataList1;
        case 2: return &sateDataList2;
        case 3: return &sateDataList3;
        case 4: return &sateDataList4;
        case 5: return &sateDataList5;
        case 6: return &sateDataList6;
        default: return nullptr;
    }
}
