#pragma once
// A level-up bonus that raises the pay of a job.
#include <cstdint>
#include <string>

#include "tovaro/level/LevelupBonus.h"

namespace purrloft {

class SalaryBonus : public tovaro::LevelupBonus {
public:
    SalaryBonus(std::string workName, int32_t salary) : workName_(std::move(workName)), salary_(salary) {}

    // "バイト代が", the salary, then "になる".
    std::string displayText() const override;
    double numberParam() const override { return salary_; }

    const std::string& workName() const { return workName_; }
    double salary() const { return salary_; }

private:
    std::string workName_;
    double salary_;
};

}  // namespace purrloft
