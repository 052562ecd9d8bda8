#pragma once
// The one table of the built-in assets' names. The asset generator (tools/assetgen) draws and
// writes exactly what is listed here, and the accessors of this folder are expanded from the
// same lists, so a name cannot exist on one side only. Each list is a macro that applies the
// macro it is given to every entry.
//
// Image base names; the image in its atlas is the base name followed by "0000".

// The thirteen atlases, by id (the file atlases/<id>.png and .xml).
#define PURRLOFT_ATLAS_IDS(A) \
    A(work)                   \
    A(buy_room)               \
    A(money_scene)            \
    A(opening)                \
    A(common)                 \
    A(common_extra)           \
    A(debt)                   \
    A(room2)                  \
    A(room)                   \
    A(room_extra)             \
    A(chara_icon)             \
    A(chara_icon_extra)       \
    A(share)

#define PURRLOFT_IMAGES_work(X) X(level_button)

#define PURRLOFT_IMAGES_buy_room(X)                                                                          \
    X(00blank) X(01simple) X(02border) X(03log) X(04washitsu) X(05concre) X(06omedeta) X(07heart) X(08iron) \
    X(09nordic) X(10office) X(11luxury) X(12lab) X(13teienn) X(14onsen) X(15fugou) X(16moon) X(17sky)       \
    X(18dream_sky) X(19sea_resort) X(20pirate_ship) X(21urokogumo) X(22zoo) X(23rpg_town) X(24cave)         \
    X(25rpg_field) X(26ryugujo) X(button_bg)

#define PURRLOFT_IMAGES_money_scene(X) X(box) X(coin_fill) X(coin_top) X(osusume_button)

#define PURRLOFT_IMAGES_opening(X) X(baloon_tail) X(bg) X(kurage_body) X(kurage_up) X(large_icon_apart)

#define PURRLOFT_IMAGES_common(X)                                                                          \
    X(arrow) X(bonus1_5) X(bonus2) X(bonus2_5) X(bonus3) X(bonus4) X(bonus5) X(bonus6) X(bonus7)          \
    X(button_bg) X(button_info) X(field_bg) X(header_bg) X(headline_bg) X(icon_alert) X(icon_batsu)       \
    X(icon_camera) X(icon_gold) X(icon_info) X(meter_cur) X(meter_max) X(panel) X(return_button)          \
    X(tab_apart) X(tab_money) X(tab_other) X(tab_work) X(tab_zukan) X(text_new) X(text_tap_next)          \
    X(tutorial_kurage) X(ui_background)

#define PURRLOFT_IMAGES_common_extra(X) PURRLOFT_IMAGES_common(X)

#define PURRLOFT_IMAGES_debt(X) X(baloon_tail) X(bg) X(kurage_body)

#define PURRLOFT_IMAGES_room2(X) X(apart_top) X(cloud1) X(cloud2) X(entrance) X(ground) X(sun)

#define PURRLOFT_IMAGES_room(X)                                                                            \
    X(00blank) X(01simple) X(02border) X(03washitsu) X(04heart) X(05wood) X(06iron) X(07concrete)         \
    X(08medetai) X(09nordic) X(10office) X(11luxury) X(12lab) X(13teienn) X(14onsenn) X(15fugou) X(16moon) \
    X(17sky) X(18dream_sky) X(border)

#define PURRLOFT_IMAGES_room_extra(X)                                                                   \
    PURRLOFT_IMAGES_room(X) X(19sea_resort) X(20pirate_ship) X(21urokogumo) X(22zoo) X(23rpg_town)     \
    X(24cave) X(25rpg_field) X(26ryugujo)

#define PURRLOFT_IMAGES_chara_icon(X)                                                                 \
    X(00blank) X(afuro) X(angel) X(border) X(daruma) X(flower) X(hige) X(ke) X(kigurumi) X(kurage)   \
    X(metal) X(mohi) X(mokopi) X(mora) X(nise_kurage) X(obake) X(oni) X(rainbow_kigurumi) X(tono)    \
    X(universe)

#define PURRLOFT_IMAGES_chara_icon_extra(X)                                                             \
    PURRLOFT_IMAGES_chara_icon(X) X(aloha) X(captain) X(genshi) X(kaizoku) X(kameru) X(koumori)        \
    X(monkey) X(senshi) X(shonin) X(soryo) X(swim_kurage) X(tiger) X(yusha)

#define PURRLOFT_IMAGES_share(X) X(icon_sns_facebook) X(icon_sns_line) X(icon_sns_mixi) X(icon_sns_twitter)

// Images that are read by their full name only and have no constant: (atlas id, base name).
#define PURRLOFT_UNNAMED_IMAGES(U) U(money_scene, button_watch_movie_occur_fever)

// The room kinds by id: (id, icon in "buy_room", picture in "room" / "room_extra"). The picture
// numbers follow the room atlas's own order, not the ids.
#define PURRLOFT_ROOM_KINDS(R)                                                              \
    R(0, 00blank, 00blank) R(1, 01simple, 01simple) R(2, 02border, 02border)               \
    R(3, 03log, 05wood) R(4, 04washitsu, 03washitsu) R(5, 05concre, 07concrete)            \
    R(6, 06omedeta, 08medetai) R(7, 07heart, 04heart) R(8, 08iron, 06iron)                 \
    R(9, 09nordic, 09nordic) R(10, 10office, 10office) R(11, 11luxury, 11luxury)           \
    R(12, 12lab, 12lab) R(13, 13teienn, 13teienn) R(14, 14onsen, 14onsenn)                 \
    R(15, 15fugou, 15fugou) R(16, 17sky, 17sky) R(17, 16moon, 16moon)                      \
    R(18, 18dream_sky, 18dream_sky) R(19, 19sea_resort, 19sea_resort)                      \
    R(20, 20pirate_ship, 20pirate_ship) R(21, 21urokogumo, 21urokogumo) R(22, 22zoo, 22zoo) \
    R(23, 23rpg_town, 23rpg_town) R(24, 24cave, 24cave) R(25, 25rpg_field, 25rpg_field)    \
    R(26, 26ryugujo, 26ryugujo)

// The room kinds of the first game are 0 to FIRST_GAME_ROOM_KINDS - 1.
#define PURRLOFT_FIRST_GAME_ROOM_KINDS 19

// The resident kinds by id: (id, englishName, action name, walks, appear clip, talk clip).
// Kinds 0 to PURRLOFT_FIRST_GAME_RESIDENT_KINDS - 1 belong to the first game.
#define PURRLOFT_RESIDENT_KINDS(K)                                                              \
    K(0, mokopi, mokopi, 1, 1, 1) K(1, hige, hige, 0, 1, 1) K(2, daruma, daruma, 0, 0, 0)      \
    K(3, tono, tono, 0, 1, 1) K(4, angel, angel, 0, 1, 1) K(5, kigurumi, kigurumi, 0, 1, 1)    \
    K(6, mora, mora, 0, 1, 1) K(7, obake, obake, 1, 1, 1) K(8, mohi, mohikan, 1, 1, 1)         \
    K(9, metal, metal, 0, 1, 1) K(10, ke, ke, 0, 1, 1) K(11, flower, flower, 0, 0, 0)          \
    K(12, nise_kurage, nise_kurage, 0, 1, 1) K(13, afuro, afuro, 0, 1, 1)                      \
    K(14, oni, oni, 1, 1, 1) K(15, universe, universe, 0, 0, 0)                                \
    K(16, rainbow_kigurumi, rainbow_kigurumi, 0, 0, 0) K(17, kurage, kurage, 0, 0, 1)          \
    K(18, aloha, aloha, 0, 1, 0) K(19, captain, captain, 0, 0, 0)                              \
    K(20, kaizoku, kaizoku, 1, 1, 1) K(21, genshi, genshi, 0, 1, 1) K(22, tiger, tiger, 0, 1, 0) \
    K(23, monkey, monkey, 0, 1, 1) K(24, senshi, senshi, 1, 1, 1) K(25, shonin, shonin, 0, 0, 0) \
    K(26, koumori, koumori, 1, 1, 1) K(27, yusha, yusha, 0, 1, 1) K(28, soryo, soryo, 0, 1, 0)  \
    K(29, kameru, kameru, 0, 0, 0) K(30, swim_kurage, swim_kurage, 0, 0, 0)

#define PURRLOFT_FIRST_GAME_RESIDENT_KINDS 18

// The bitmap fonts: (accessor, file base name under fonts/).
#define PURRLOFT_BITMAP_FONTS(F)                                                                       \
    F(BF_slump, bf_slump) F(BF_standard_font, bf_standard_font) F(BF_level_font, bf_level_font)      \
    F(BF_ui_font, bf_ui_font) F(BF_keiyakusho_font, bf_keiyakusho_font)

// The sounds: (embedded item, file base name under sounds/).
#define PURRLOFT_SOUNDS(S)                                                                          \
    S(mainMp3, bgm_main) S(kurageMp3, bgm_kurage) S(hardrockMp3, bgm_fever) S(endingMp3, bgm_ending) \
    S(kiranMp3, se_kiran) S(sysLvupMp3, se_lvup) S(sysMouseoverMp3, se_mouseover)                 \
    S(sysNextmessageMp3, se_nextmessage)

// The animation archives (anims/<name>.zip).
#define PURRLOFT_ANIM_ARCHIVES(N) N(baito_fever) N(chara_budles) N(chara_extra_budles)

// The star picture of the particle effects.
#define PURRLOFT_PARTICLE_STAR_FILE "particles/star.png"

// The coin picture of the collection effect; the other effects use the star.
#define PURRLOFT_PARTICLE_COIN_FILE "particles/coin.png"

// The particle effects' emitter configurations, one per effect class (particles/<name>.pex).
#define PURRLOFT_PARTICLE_CONFIGS(P) P(get_rent) P(occur_fever) P(fever_background) P(add_resident)
