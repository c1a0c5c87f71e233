#pragma once

#include <typeindex>

#include "framework/ioc/service_ref.h"

namespace Modules::Arbel::Ioc {

struct ConstructorInfo;

/// A type at run time. Keys are equal when their types are.
struct TypeKey {
    static TypeKey OfInstance(const Object& object) { return {&typeid(object)}; }

    explicit operator bool() const { return info != nullptr; }
    bool operator==(const TypeKey& other) const {
        return info && other.info ? *info == *other.info : info == other.info;
    }

    const std::type_info* info = nullptr;
    const std::type_info* element = nullptr;  ///< Set for a `ServiceList`.
    std::vector<ConstructorInfo> (*constructors)() = nullptr;
};

struct ConstructorInfo {
    std::vector<TypeKey> parameters;
    AnyService (*invoke)(const ServiceList<Object>& arguments);
};

/// A class with dependencies lists its constructors: `using Constructors = Ioc::Inject<Ioc::Args<IA, IB>>;`.
/// Each parameter is a `Ref<IA>` or `ServiceRef<IA>`, or a `ServiceList<IA>` (listed as such).
template <class... Constructors>
struct Inject {};

template <class... Parameters>
struct Args {};

template <class T>
TypeKey TypeOf();

namespace Injection {

template <class T>
struct Parameter {
    static constexpr const std::type_info* element = nullptr;
    static ServiceRef<T> From(const AnyService& service) { return service.Cast<T>(); }
};

template <class T>
struct Parameter<ServiceList<T>> {
    static constexpr const std::type_info* element = &typeid(T);
    static ServiceList<T> From(const AnyService& array) {
        return array ? array.As<ServiceArray>()->Of<T>() : ServiceList<T>();
    }
};

template <class T, class... Parameters, std::size_t... Index>
AnyService Construct([[maybe_unused]] const ServiceList<Object>& arguments, std::index_sequence<Index...>) {
    return std::make_shared<T>(Parameter<Parameters>::From(arguments[Index])...);
}

template <class T, class... Parameters>
ConstructorInfo Describe(Args<Parameters...>) {
    return {{TypeOf<Parameters>()...}, [](const ServiceList<Object>& arguments) {
                return Construct<T, Parameters...>(arguments, std::index_sequence_for<Parameters...>());
            }};
}

template <class T, class... Constructors>
std::vector<ConstructorInfo> DescribeAll(Inject<Constructors...>) {
    return {Describe<T>(Constructors())...};
}

template <class T>
std::vector<ConstructorInfo> ConstructorsOf() {
    if constexpr (requires { typename T::Constructors; }) {
        return DescribeAll<T>(typename T::Constructors());
    } else if constexpr (std::derived_from<T, Object> && std::is_default_constructible_v<T>) {
        return {Describe<T>(Args<>())};
    } else {
        return {};
    }
}

}  // namespace Injection

template <class T>
TypeKey TypeOf() {
    return {&typeid(T), Injection::Parameter<T>::element, Injection::ConstructorsOf<T>};
}

/// Type names as the container's messages show them: "N.Map<string, N.List<int>>".
struct TypeNameHelper {
    static std::string GetTypeDisplayName(const TypeKey& type, bool fullName = true);
    static std::optional<std::string> GetTypeDisplayName(const Object* object, bool fullName = true);

    template <class T>
    static std::string GetTypeDisplayName() {
        return GetTypeDisplayName(TypeKey{&typeid(T)});
    }
};

}  // namespace Modules::Arbel::Ioc
