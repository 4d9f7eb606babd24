/// The kinds of local notification. The number of a plant kind is its area.
#pragma once

namespace ludrel {

enum class NotificationType {
  AnyX2,
  Coal,
  Geo,
  Wind,
  Oil,
  Heat,
  Gas,
  Hydro,
  Sun,
  Nuke,
  Reminder15min,
  Reminder45min,
  Reminder90min,
  Reminder240min,
  Reminder24H,
  ReminderDayly,
  ReminderWeekly,
  ReminderMonthly,
  Friends,
  HarvestDay,
  Share,
  DailyRewards,
  EcoExpiredCoal,
  EcoExpiredGeo,
  EcoExpiredWind,
  EcoExpiredOil,
  EcoExpiredHeat,
  EcoExpiredGas,
  EcoExpiredHydro,
  EcoExpiredSun,
  EcoExpiredNuke,
  LudrelStorage
};

}  // namespace ludrel
