/*
 * Holds the fixed number ranges each of the 32 test slots draws from: 20 basic ranges shared by
 * every category, and 12 specialist ranges per category, with D and T sharing one table. It also
 * gives the points each slot weighs. slotRange picks the table by slot number and category, and
 * slotPoints works from the slot number alone.
 */
#include "core/drawtables.h"

#include "core/category.h"

namespace {

const SlotRange kBasic[kBasicSlots] = {
    {1, 109},     {110, 218},   {219, 387},   {388, 470},   {471, 535},   {536, 599},   {600, 633},
    {634, 669},   {670, 707},   {720, 764},   {765, 813},   {814, 880},   {881, 950},   {951, 1014},
    {1015, 1084}, {1085, 1111}, {1112, 1158}, {1159, 1222}, {1223, 1232}, {1239, 1296},
};

const SlotRange kSpecialistA[kSpecialistSlots] = {
    {1298, 1302}, {1303, 1307}, {1308, 1313}, {1314, 1319}, {1320, 1326}, {1327, 1331},
    {1332, 1348}, {1349, 1365}, {1366, 1381}, {1382, 1396}, {1397, 1430}, {1431, 1463},
};

const SlotRange kSpecialistB[kSpecialistSlots] = {
    {1298, 1307}, {1308, 1315}, {1316, 1322}, {1336, 1355}, {1358, 1378}, {1379, 1385},
    {1386, 1392}, {1393, 1407}, {1408, 1429}, {1430, 1436}, {1437, 1443}, {1461, 1476},
};

const SlotRange kSpecialistC[kSpecialistSlots] = {
    {1298, 1302}, {1303, 1307}, {1308, 1312}, {1313, 1316}, {1317, 1320}, {1321, 1323},
    {1324, 1338}, {1339, 1353}, {1354, 1368}, {1369, 1382}, {1383, 1440}, {1441, 1498},
};

// D and T: ten questions a slot, 1298 to 1417, so that a learner meets new questions for many tests;
// each range's numbers carry the points of its slot.
const SlotRange kSpecialistDT[kSpecialistSlots] = {
    {1298, 1308}, {1308, 1318}, {1318, 1328}, {1328, 1338}, {1338, 1348}, {1348, 1358},
    {1358, 1368}, {1368, 1378}, {1378, 1388}, {1388, 1398}, {1398, 1408}, {1408, 1418},
};

} // namespace

const SlotRange *basicSlotRanges()
{
    return kBasic;
}

const SlotRange *specialistSlotRanges(const QString &kategoria)
{
    const CategoryInfo *info = categoryInfo(kategoria);
    if (!info)
        return nullptr;
    switch (info->letter) {
    case 'A':
        return kSpecialistA;
    case 'B':
        return kSpecialistB;
    case 'C':
        return kSpecialistC;
    // categoryInfo admits only A, B, C, D and T, so this branch serves D and T alone.
    default:
        return kSpecialistDT;
    }
}

SlotRange slotRange(const QString &kategoria, int slot)
{
    // Basic slots ignore the category, so slot 5 gives its range even for an unknown one; slot 21
    // of "B" gives kSpecialistB[0], {1298, 1307}.
    if (slot >= 1 && slot <= kBasicSlots)
        return kBasic[slot - 1];
    const SlotRange *specialist = specialistSlotRanges(kategoria);
    if (specialist && slot > kBasicSlots && slot <= kTestSlots)
        return specialist[slot - kBasicSlots - 1];
    return {0, 0};
}

int slotPoints(int slot)
{
    // Slots 1–10 and 21–26 weigh 3, slots 11–16 and 27–30 weigh 2, and the rest weigh 1: 30 + 12 +
    // 4 + 18 + 8 + 2 = 74.
    if (slot <= 10 || (slot >= 21 && slot <= 26))
        return 3;
    if (slot <= 16 || (slot >= 27 && slot <= 30))
        return 2;
    return 1;
}
