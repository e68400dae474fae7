#pragma once

namespace kest {

// Position arithmetic of a progress bar: a step past either bound starts over
// from the lower bound instead of sticking at the end.
class ProgressCounter {
public:
    void SetRange(int lower, int upper);
    void SetStep(int step) { step_ = step; }
    void SetPosition(int position);
    void Step();

    [[nodiscard]] int Position() const { return position_; }
    [[nodiscard]] int Lower() const { return lower_; }
    [[nodiscard]] int Upper() const { return upper_; }

private:
    int lower_ = 0;
    int upper_ = 100;
    int step_ = 10;
    int position_ = 0;
};

} // namespace kest
