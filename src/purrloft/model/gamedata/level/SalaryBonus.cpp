/*
 * Builds the pay bonus's text: a salary of 10 gives "バイト代が10になる", without the job's name.
 */
#include "purrloft/model/gamedata/level/SalaryBonus.h"

#include "runtime/base/Number.h"

namespace purrloft {

std::string SalaryBonus::displayText() const { return "バイト代が" + rt::numberToString(salary_) + "になる"; }

}  // namespace purrloft
