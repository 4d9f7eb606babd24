#!/usr/bin/env python3
"""Writes the three long balance tables: coin upgrades, share upgrades and milestones.

Run it after changing a number here and commit its output. The other twenty tables are edited by hand.
"""

import csv
import math
from pathlib import Path

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "balance"
HEADER = ("Key _Bonus _Currency _Price _Value _ForArea _Milestone _AdditionalBonus _ForType _ForBonusObject "
          "_Exclusive _Icon _OpenObject").split()
AREAS = range(1, 10)
INCOME, PRICE, TIME, UNITS, STRENGTH = "MultiplyIncome", "DecreasePrice", "DecreaseTime", "AddUnits", "SharesStrength"

AUTO_PROGRESS_PRICES = [900, 8e3, 3.3e4, 4e5, 6e6, 1.2e8, 1e11, 4e13, 2e16]
AREA_COIN_EFFECTS = [(INCOME, 2), (INCOME, 3), (PRICE, 0.25), (INCOME, 2.5)]

# The late game is very sensitive to the mean of these factors: tune them in small steps.
GLOBAL_COIN_FACTORS = [1.55, 1.3]
# Rungs that offer something else. A fourth time cut would take the first plant's cycle under 0.05 s.
GLOBAL_COIN_EXTRAS = {1: (STRENGTH, 0.01), 3: (TIME, 0.75), 11: (STRENGTH, 0.01), 15: (TIME, 0.75),
                      23: (STRENGTH, 0.01), 31: (TIME, 0.75)}

SHARE_ROWS_PER_AREA = [9, 19, 18, 16, 16, 12, 11, 10, 10]
SHARE_DOUBLINGS = 7
AREA_SHARE_EXTRAS = [(UNITS, 10), (PRICE, 0.5), (UNITS, 25), (PRICE, 0.25)]

MILESTONES = [25, 50, *range(100, 4601, 100), 8000, 10000]


def tidy(price):
    """The nearest price that reads well."""
    power = 10 ** math.floor(math.log10(price))
    return power * min((1, 1.2, 1.5, 2, 2.5, 3, 4, 5, 6, 7.5, 10), key=lambda m: abs(math.log(m * power / price)))


def item(effect, price, area=0, exclusive=True):
    return dict(_Bonus=effect[0], _Value=effect[1], _Price=price, _ForArea=area, _Exclusive=exclusive)


def cycle(entries, rung):
    return entries[rung % len(entries)]


def coin_items():
    for area, auto_price in zip(AREAS, AUTO_PROGRESS_PRICES):
        yield item(("AutoProgress", 1), auto_price, area)
        for rung in range(27):
            yield item(cycle(AREA_COIN_EFFECTS, rung), tidy(auto_price * 200 * 10 ** (2.5 * rung)), area)
    yield item(("AddDrawings", 1), 1.15e19, exclusive=False)
    for rung in range(67):
        effect = GLOBAL_COIN_EXTRAS.get(rung, (INCOME, cycle(GLOBAL_COIN_FACTORS, rung)))
        yield item(effect, tidy(1e18 * 10 ** (0.8 * rung)))


def share_items():
    for area, rows in zip(AREAS, SHARE_ROWS_PER_AREA):
        ladder = [item((INCOME, 2), tidy(1e4 * 3 ** (area - 1) * 100 ** rung), area) for rung in range(SHARE_DOUBLINGS)]
        extras = rows - SHARE_DOUBLINGS
        for rung in range(extras):
            price = tidy(40 * 2 ** (area - 1) * 10 ** (12 * rung / extras))
            ladder.append(item(cycle(AREA_SHARE_EXTRAS, rung), price, area))
        yield from sorted(ladder, key=lambda entry: entry["_Price"])
    yield item((INCOME, 3), 15)
    for rung in range(59):
        yield item((STRENGTH, 0.01) if rung % 8 == 7 else (INCOME, 1.25), tidy(1e5 * 10 ** (0.5 * rung)))
    for rung in range(12):
        yield item(("AddStorageSeconds", 3600), tidy(200 * 10 ** rung))
    for rung in range(5):
        yield item(("AddStoragePercents", 0.05), tidy(500 * 300 ** rung))


def milestones():
    for area in AREAS:
        for rung, units in enumerate(MILESTONES):
            bonus, value = (TIME, 0.5) if rung < 3 else (INCOME, 2 if units < 8000 else 10)
            yield dict(Key=f"id_mile_{area}_{units}", _Bonus=bonus, _Value=value, _ForArea=area, _Milestone=units,
                       _Exclusive=False)


def shop(currency, items, no_area):
    """Gives each item its key, its currency and its price as the tables write it."""
    for number, entry in enumerate(items, 1):
        area = f"{entry['_ForArea']}_" if entry["_ForArea"] else no_area
        mantissa, exponent = f"{entry['_Price']:.2e}".split("e")
        price = f"{entry['_Price']:.0f}" if int(exponent) < 4 else f"{float(mantissa):g}E{int(exponent)}"
        yield dict(entry, Key=f"id_{currency}_{area}{number}", _Currency=currency, _Price=price, _Milestone=0)


def write(table, rows):
    with open(FOLDER / f"{table}.csv", "w", newline="") as file:
        writer = csv.DictWriter(file, HEADER, lineterminator="\n")
        writer.writeheader()
        writer.writerows(rows)


if __name__ == "__main__":
    write("CoinsBonusData", shop("Coins", coin_items(), no_area="_"))
    write("SharesBonusData", shop("Shares", share_items(), no_area=""))
    write("MilestonesData", milestones())
