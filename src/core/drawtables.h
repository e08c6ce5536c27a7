#pragma once

#include <QString>

// The numbers a test slot is drawn from: from <= n < to.
struct SlotRange
{
    int from;
    int to;
};

constexpr int kBasicSlots = 20;
constexpr int kSpecialistSlots = 12;
constexpr int kTestSlots = kBasicSlots + kSpecialistSlots;

// Slots 1 to 20, the same for every category.
const SlotRange *basicSlotRanges();

// Slots 21 to 32 of the category (12 ranges), or nullptr for an unknown category.
const SlotRange *specialistSlotRanges(const QString &kategoria);

// The range of slot 1..32 of the category; {0, 0} when there is none.
SlotRange slotRange(const QString &kategoria, int slot);

// The exam's weight of a slot: 3, 2 or 1 point, so that a whole test is worth 74.
int slotPoints(int slot);
constexpr int kMaxTestPoints = 74;
