#pragma once

#include "engine/engine.h"

namespace Drennick::Pipes {

/// Marks a segment's room, on which the camera zooms. Its name must hold a "_": "Room_Bathroom".
class RoomMarker : public Behaviour {
public:
    enum class RoomType { None, Small, Big };

    RoomType GetRoomType() const { return roomType; }
    float OrthoSize() const { return OrthoSizeOf(roomType); }
    static float DefaultOrthoSize() { return OrthoSizeOf(RoomType::None); }

private:
    static float OrthoSizeOf(RoomType type) { return type == RoomType::Big ? 17.5f : 16.5f; }

    RoomType roomType = RoomType::None;

    AUTHORED_FIELDS(RoomMarker, Behaviour, roomType);
};
ENUM_NAMES(RoomMarker::RoomType, None, Small, Big);

/// Marks where a target's finish effect sits.
class FinalVfxMarker : public Behaviour {
    AUTHORED_FIELDS(FinalVfxMarker, Behaviour);
};

/// Marks a part of a character or a prop that effects are attached to.
class MeshMarker : public Behaviour {
public:
    enum class MeshPart {
        LeftArm,
        RightArm,
        Body,
        LeftLeg,
        RightLeg,
        Head,
        Car_Gasoline,
        Kitchen_Stove,
        BBQ,
        BBQ_Chicken,
        Minivan,
        Car_Gasoline_Flipped,
        PigFarmHose,
        DreamsBubble,
        Lab_Converter,
        Lab_Converter_Explosion,
        None
    };

    MeshPart myMeshPart = MeshPart::LeftArm;

    AUTHORED_FIELDS(MeshMarker, Behaviour, myMeshPart);
};
ENUM_NAMES(MeshMarker::MeshPart, LeftArm, RightArm, Body, LeftLeg, RightLeg, Head, Car_Gasoline, Kitchen_Stove, BBQ,
           BBQ_Chicken, Minivan, Car_Gasoline_Flipped, PigFarmHose, DreamsBubble, Lab_Converter,
           Lab_Converter_Explosion, None);

enum class SpecialFlipItem { None, GasStationCar, LabConverter };
ENUM_NAMES(SpecialFlipItem, None, GasStationCar, LabConverter);

/// Marks where the car or the laboratory's converter is spawned, and whether it is mirrored.
class SpeciallLevelFlipItem : public Behaviour {
public:
    bool IsFlipped() const { return isFlipped; }
    SpecialFlipItem FlipItem() const { return itemType; }

private:
    bool isFlipped = false;
    SpecialFlipItem itemType = SpecialFlipItem::None;

    AUTHORED_FIELDS(SpeciallLevelFlipItem, Behaviour, isFlipped, itemType);
};

/// Templates of which one is chosen.
class ListTemplatesContainer : public Behaviour {
public:
    const std::vector<Ref<SceneObject>>& Templates() const { return objects; }

private:
    std::vector<Ref<SceneObject>> objects;

    AUTHORED_FIELDS(ListTemplatesContainer, Behaviour, objects);
};

/// A note for level authors on whether a piece may be mirrored.
class LevelDesignRotationObject : public Behaviour {
public:
    bool isMirrorEnabled = false;

    AUTHORED_FIELDS(LevelDesignRotationObject, Behaviour, isMirrorEnabled);
};

}  // namespace Drennick::Pipes
