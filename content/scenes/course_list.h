#pragma once
// The obstacle courses in the order their cards unlock: level key, scene, checkpoint count and
// how the card shows them.

#include "content/templates/ui_parts.h"

namespace content {

struct CourseInfo {
    int levelNumber;
    const char* scene;
    int checkpoints;
    Caption title;
    engine::vec4 color;
};

inline constexpr CourseInfo kCourses[] = {
    {1, "Main1", 6, {"Warm-up", "Разминка", "Isınma"}, {0.10f, 0.62f, 0.58f, 1}},
    {2, "Main2", 8, {"Moving parts", "Движущиеся части", "Hareketli parçalar"}, {0.93f, 0.55f, 0.12f, 1}},
    {3, "Main3", 9, {"Rush hour", "Час пик", "Yoğun saat"}, {0.90f, 0.18f, 0.44f, 1}},
};

}  // namespace content
