#pragma once
// The resident table: 31 resident kinds, id equal to index.
#include <cstdint>
#include <vector>

#include "purrloft/model/gamedata/ResidentInfo.h"

namespace purrloft {

class ResidentInfoHolder {
public:
    static const ResidentInfo& MOKOPI;
    static const ResidentInfo& HIGE;
    static const ResidentInfo& DARUMA;
    static const ResidentInfo& TONO;
    static const ResidentInfo& ANGEL;
    static const ResidentInfo& KIGURUMI;
    static const ResidentInfo& MORA;
    static const ResidentInfo& OBAKE;
    static const ResidentInfo& MOHI;
    static const ResidentInfo& METAL;
    static const ResidentInfo& KE;
    static const ResidentInfo& FLOWER;
    static const ResidentInfo& NISE_KURAGE;
    static const ResidentInfo& AFURO;
    static const ResidentInfo& ONI;
    static const ResidentInfo& UNIVERSE;
    static const ResidentInfo& RAINBOW_KIGURUMI;
    static const ResidentInfo& KURAGE;
    static const ResidentInfo& ALOHA;
    static const ResidentInfo& CAPTAIN;
    static const ResidentInfo& KAIZOKU;
    static const ResidentInfo& GENSHI;
    static const ResidentInfo& TIGER;
    static const ResidentInfo& MONKEY;
    static const ResidentInfo& SENSHI;
    static const ResidentInfo& SHONIN;
    static const ResidentInfo& KOUMORI;
    static const ResidentInfo& YUSHA;
    static const ResidentInfo& SORYO;
    static const ResidentInfo& KAMERU;
    static const ResidentInfo& SWIM_KURAGE;

    // Number of kinds in the table.
    static int32_t count();
    // The kind at index id; outside the table a range error.
    static const ResidentInfo& getData(int32_t id);
    // A fresh vector: kinds 0 to 17 in the first game, all 31 in the second.
    static std::vector<const ResidentInfo*> availableDatas();
};

}  // namespace purrloft
