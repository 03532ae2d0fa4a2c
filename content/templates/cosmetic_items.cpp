/*
 * Holds the game's cosmetic items in static tables, one per kind, and a group table that points at
 * them. Callers either walk all groups, as the daily reward does to find an item by its id, or ask
 * for one group by kind. Ids must stay unique across all tables, not just within a group, because
 * such a search looks at the id alone.
 */
#include "content/templates/cosmetic_items.h"

#include "content/models/cosmetic_meshes.h"

namespace content {
namespace {

const models::cosmetic_meshes& M() { return models::cosmetics(); }

// The first row of each table is the free item that its group names as the default. Cloth rows
// store the address of a mesh handle, so the mesh set has to outlive the tables; the none item
// leaves it null. Because rows call into the mesh set, this table is filled during program
// start-up, and static initialisers in other sources cannot rely on it.
const CosmeticItem kHeads[] = {
    {100, {"No cap", "Без шапки", "Şapkasız"}, 0, true},
    {101, {"Baseball cap", "Бейсболка", "Beyzbol şapkası"}, 150, false, false, false, &M().baseball_cap, {0.9f, 0.2f, 0.25f, 1}},
    {102, {"Headband", "Повязка", "Saç bandı"}, 200, false, false, true, &M().headband, {0.2f, 0.6f, 0.95f, 1}},
    {103, {"Horns", "Рога", "Boynuzlar"}, 350, false, false, false, &M().horns, {0.75f, 0.12f, 0.12f, 1}},
    {day_seven_item_id, {"Crown", "Корона", "Taç"}, 0, false, true, true, &M().crown, {0.98f, 0.8f, 0.2f, 1}},
    {105, {"Top hat", "Цилиндр", "Silindir şapka"}, 500, false, false, true, &M().top_hat, {0.1f, 0.1f, 0.12f, 1}},
};
// The reward row takes its id from the header's constant, so the daily reward and this table
// cannot drift apart.
const CosmeticItem kBackpacks[] = {
    {200, {"Nothing", "Ничего", "Hiçbir şey"}, 0, true},
    {201, {"Backpack", "Рюкзак", "Sırt çantası"}, 150, false, false, false, &M().backpack, {0.85f, 0.5f, 0.15f, 1}},
    {202, {"Butterfly wings", "Крылья бабочки", "Kelebek kanatları"}, 300, false, false, true, &M().butterfly_wings, {0.95f, 0.45f, 0.85f, 1}},
    {203, {"Bat wings", "Крылья летучей мыши", "Yarasa kanatları"}, 400, false, false, false, &M().bat_wings, {0.2f, 0.16f, 0.24f, 1}},
    {day_three_item_id, {"Angel wings", "Крылья ангела", "Melek kanatları"}, 0, false, true, true, &M().angel_wings, {0.97f, 0.97f, 1.0f, 1}},
    {205, {"Jetpack", "Реактивный ранец", "Jetpack"}, 600, false, false, false, &M().jetpack, {0.6f, 0.62f, 0.66f, 1}},
};
// Colour-only items: the null mesh is spelled out so that the colour can follow in its position.
const CosmeticItem kBodies[] = {
    {300, {"Light", "Светлая", "Açık"}, 0, true, false, false, nullptr, {0.95f, 0.77f, 0.62f, 1}},
    {301, {"Tan", "Смуглая", "Esmer"}, 100, false, false, false, nullptr, {0.78f, 0.56f, 0.4f, 1}},
    {302, {"Dark", "Тёмная", "Koyu"}, 100, false, false, false, nullptr, {0.45f, 0.3f, 0.22f, 1}},
    {303, {"Alien", "Пришелец", "Uzaylı"}, 400, false, false, true, nullptr, {0.45f, 0.85f, 0.4f, 1}},
};
const CosmeticItem kShirts[] = {
    {400, {"Teal", "Бирюзовая", "Turkuaz"}, 0, true, false, false, nullptr, {0.11f, 0.52f, 0.42f, 1}},
    {401, {"Red", "Красная", "Kırmızı"}, 120, false, false, false, nullptr, {0.85f, 0.2f, 0.2f, 1}},
    {402, {"Blue", "Синяя", "Mavi"}, 120, false, false, false, nullptr, {0.2f, 0.35f, 0.85f, 1}},
    {403, {"Yellow", "Жёлтая", "Sarı"}, 200, false, false, true, nullptr, {0.95f, 0.8f, 0.2f, 1}},
    {404, {"Black", "Чёрная", "Siyah"}, 250, false, false, false, nullptr, {0.12f, 0.12f, 0.14f, 1}},
    {405, {"Pink", "Розовая", "Pembe"}, 300, false, false, false, nullptr, {0.9f, 0.4f, 0.6f, 1}},
};
const CosmeticItem kShorts[] = {
    {500, {"Teal", "Бирюзовые", "Turkuaz"}, 0, true, false, false, nullptr, {0.09f, 0.36f, 0.3f, 1}},
    {501, {"Navy", "Тёмно-синие", "Lacivert"}, 100, false, false, false, nullptr, {0.1f, 0.14f, 0.35f, 1}},
    {502, {"Grey", "Серые", "Gri"}, 100, false, false, false, nullptr, {0.45f, 0.46f, 0.5f, 1}},
    {503, {"Red", "Красные", "Kırmızı"}, 200, false, false, true, nullptr, {0.7f, 0.12f, 0.14f, 1}},
};
const CosmeticItem kBoots[] = {
    {600, {"White", "Белые", "Beyaz"}, 0, true, false, false, nullptr, {0.92f, 0.92f, 0.9f, 1}},
    {601, {"Black", "Чёрные", "Siyah"}, 80, false, false, false, nullptr, {0.1f, 0.1f, 0.1f, 1}},
    {602, {"Gold", "Золотые", "Altın"}, 500, false, false, true, nullptr, {0.95f, 0.75f, 0.2f, 1}},
};

// Rows follow the order of the enum, which the header promises to callers. A default id has to be
// the id of a row in the same group.
const CosmeticGroup kGroups[] = {
    {CosmeticKind::Head, "SkinHead", {"Caps", "Шапки", "Şapkalar"}, 100, kHeads},
    {CosmeticKind::Backpack, "SkinBackpack", {"Backs", "На спину", "Sırt"}, 200, kBackpacks},
    {CosmeticKind::Body, "SkinBody", {"Skin", "Кожа", "Ten"}, 300, kBodies},
    {CosmeticKind::TShirt, "SkinTShirt", {"T-shirts", "Футболки", "Tişörtler"}, 400, kShirts},
    {CosmeticKind::Shorts, "SkinShorts", {"Shorts", "Шорты", "Şortlar"}, 500, kShorts},
    {CosmeticKind::Boots, "SkinBoots", {"Boots", "Обувь", "Ayakkabılar"}, 600, kBoots},
};

}  // namespace

std::span<const CosmeticGroup> cosmetic_groups() { return kGroups; }

const CosmeticGroup& cosmetic_group(CosmeticKind kind) {
    for (const CosmeticGroup& g : kGroups)
        if (g.kind == kind) return g;
    // Each current kind has a group above, so this is reached only for a value without one; the
    // head group then stands in.
    return kGroups[0];
}

}  // namespace content
