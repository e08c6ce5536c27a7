#include "rules/speed_limits.h"

using namespace rules;

QList<QStringList> speedLimitTable()
{
    QList<QStringList> rows;
    QStringList head{QString()};
    for (const RoadInfo &road : kRoads)
        head << QString::fromUtf8(road.title);
    rows << head;
    for (const VehicleLimits &v : kLimits) {
        QStringList row{QString::fromUtf8(v.name)};
        for (int road = 0; road < RoadTypes; ++road) {
            if (v.limit[road] != 0)
                row << QString::number(v.limit[road]);
            else if (v.vehicle == Vehicle::Bus)
                row << QStringLiteral("80*");
            else
                row << QStringLiteral("—");
        }
        rows << row;
    }
    return rows;
}
